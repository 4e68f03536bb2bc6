#include "desktop/Renderer.h"

#include "desktop/Letterbox.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <stdexcept>

namespace desktop {

namespace {

using Vertex = engine::DrawList::Vertex;

constexpr const char* vertexShader = R"(
    uniform vec2 view;
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 color;
    varying vec2 source;
    varying vec4 paint;
    void main() {
        source = texel;
        paint = color;
        gl_Position = vec4(position / view * 2.0 - 1.0, 0.0, 1.0);
    })";

// One bilinear sample is enough down to half size, so the mipmaps start there (the bias of -1 below): small text stays
// sharp, and figures are spared the second sample, which software GL pays dearly for.
constexpr const char* fragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D sheet;
    varying vec2 source;
    varying vec4 paint;
    void main() {
        gl_FragColor = texture2D(sheet, source, -1.0) * paint;
    })";

enum Attribute : GLuint { Position, Texel, Color };

// Texels to a pixel where the shader's bias lets the mipmaps start.
constexpr float mipmapsFrom = 2;

// Quads in a frame from which filling its first run while the rest is sent pays; a crowded battle has some 1,500.
constexpr std::size_t busyFrame = 1000;

// As many as 16-bit indices reach.
constexpr std::size_t quadsPerCall = 65536 / 4;

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

void useProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, vertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
    glBindAttribLocation(program, Position, "position");
    glBindAttribLocation(program, Texel, "texel");
    glBindAttribLocation(program, Color, "color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("the graphics driver cannot compile OpenGL ES 2 shaders");
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "view"), viewPoints.width, viewPoints.height);
}

void bindBuffers() {
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    for (const GLuint attribute : {Position, Texel, Color})
        glEnableVertexAttribArray(attribute);

    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < quadsPerCall; ++quad) {
        for (const std::size_t corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

// The most texels that a pixel of the quad spans in one direction, as GL reckons it to choose a mipmap level. The
// mapping is the same all over the quad, so its larger half gives it; a clipped quad keeps that of the one it was cut
// from.
float texelsPerPixel(std::span<const Vertex, 4> quad, const engine::Texture& texture, float pixelsPerPoint) {
    const auto pixels = [&](int corner) { return (quad[corner].position - quad[0].position) * pixelsPerPoint; };
    const auto texels = [&](int corner) {
        const engine::Vec2 share = quad[corner].texel - quad[0].texel;
        return engine::Vec2{share.x * static_cast<float>(texture.width), share.y * static_cast<float>(texture.height)};
    };
    const auto cross = [](engine::Vec2 a, engine::Vec2 b) { return a.x * b.y - a.y * b.x; };
    const int far = std::abs(cross(pixels(1), pixels(2))) >= std::abs(cross(pixels(2), pixels(3))) ? 1 : 3;
    const engine::Vec2 side = pixels(far);
    const engine::Vec2 diagonal = pixels(2);
    const float area = cross(side, diagonal);
    if (std::abs(area) < 1e-3f)
        return 0; // it covers no pixel
    // The texels that one pixel to the right, and one up, move by.
    const engine::Vec2 perX = (texels(far) * diagonal.y - texels(2) * side.y) * (1 / area);
    const engine::Vec2 perY = (texels(2) * side.x - texels(far) * diagonal.x) * (1 / area);
    return std::max(std::hypot(perX.x, perX.y), std::hypot(perY.x, perY.y));
}

void drawQuads(std::size_t first, std::size_t count) {
    const auto at = [first](std::size_t member) {
        return reinterpret_cast<const void*>(first * 4 * sizeof(Vertex) + member);
    };
    glVertexAttribPointer(Position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
    glVertexAttribPointer(Texel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, texel)));
    glVertexAttribPointer(Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
}

} // namespace

Renderer::Renderer() {
    useProgram();
    bindBuffers();
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

void Renderer::draw(const engine::DrawList& list, int viewWidth) {
    textures.beginFrame(viewWidth);
    glClear(GL_COLOR_BUFFER_BIT);
    const std::span vertices(list.vertices());
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    const float pixelsPerPoint = static_cast<float>(viewWidth) / viewPoints.width;
    for (const auto& [texture, firstQuad, quadCount] : list.batches()) {
        float shrinking = 0;
        for (std::size_t quad = firstQuad; quad < firstQuad + quadCount; ++quad)
            shrinking =
                std::max(shrinking, texelsPerPixel(vertices.subspan(quad * 4).first<4>(), *texture, pixelsPerPoint));
        textures.bind(*texture, shrinking > mipmapsFrom);
        for (std::size_t done = 0; done < quadCount; done += quadsPerCall)
            drawQuads(firstQuad + done, std::min(quadCount - done, quadsPerCall));
        // Software GL starts to fill pixels, on threads of its own, only once they are flushed. Flushing after the
        // first run, mostly the backdrop, lets it fill that while the rest is sent; a crowded battle's frame then
        // takes an eighth less time. Further flushes would cost more than they save. A frame with little to send
        // gains little by it, and the work it keeps in flight held sheets that had been let go, some 16 MB, through
        // the loading of a battle.
        if (firstQuad == 0 && list.vertices().size() / 4 >= busyFrame)
            glFlush();
    }
}

} // namespace desktop
