#include "desktop/Textures.h"

#include "desktop/PngReader.h"
#include "engine/io/Log.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL_video.h>
#include <malloc.h>

#include <algorithm>

namespace desktop {

namespace {

// The gaps between the pictures of a sheet are wide enough for this many.
constexpr int mipmapLevels = 2;
// Sheets of more pixels than this hold the backdrops and forms, which stand at their full size. Mipmaps would make
// them a third larger, and on software GL slower to draw, so they go without until the window is small.
constexpr int largeSheet = 1'100'000;
// Narrower than this, a view shows even an unscaled picture at less than half its pixels.
constexpr int smallViewWidth = 800;
constexpr int rowsPerUpload = 16;
// Blocks of this size go back to the system when they are freed, rather than leave holes in the heap.
constexpr int largeBlock = 256 * 1024;
// Software GL writes each frame's commands into small blocks of the heap, some 10 MB of them in a crowded battle, and
// frees them once the frame is drawn. Were the top of the heap handed back every time, the next frame would have to
// fault all those pages in again, which doubles the time of a crowded frame; so this much of it may stay.
constexpr int frameHeap = 16 * 1024 * 1024;

std::string_view glText(GLenum name) {
    return reinterpret_cast<const char*>(glGetString(name));
}

} // namespace

struct Textures::Sheet : engine::Texture {
    explicit Sheet(std::string file) : path(std::move(file)) {}
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;
    ~Sheet() override { release(); }

    void release() {
        glDeleteTextures(1, &name);
        name = 0;
    }
    std::size_t bytes() const { return sizeof(PngReader::Pixel) * width * height * (mipmapped ? 4 : 3) / 3; }

    const std::string path;
    GLuint name = 0; // 0 while GL does not hold it
    bool mipmapped = false;
    GLint minifying = GL_LINEAR;
    std::int64_t lastUse = 0;
};

Textures::Textures() {
    // Plain ES 2 has no mipmaps for textures whose sides are not powers of two.
    const bool laterVersion = !glText(GL_VERSION).starts_with("OpenGL ES 2");
    hasMipmaps = laterVersion || SDL_GL_ExtensionSupported("GL_OES_texture_npot");
    canLimitMipmaps = laterVersion || SDL_GL_ExtensionSupported("GL_APPLE_texture_max_level");
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestSide);
    if (glText(GL_RENDERER).starts_with("llvmpipe")) {
        budget = softwareBudget;
        mallopt(M_MMAP_THRESHOLD, largeBlock);
        // A threshold that is set no longer grows by itself.
        mallopt(M_TRIM_THRESHOLD, frameHeap);
    }
}

engine::Ref<engine::Texture> Textures::load(const std::string& path) {
    const auto sheet = std::make_shared<Sheet>(path);
    if (!upload(*sheet))
        return nullptr;
    sheets.push_back(sheet);
    return sheet;
}

void Textures::beginFrame(int viewWidth) {
    ++frame;
    viewIsSmall = viewWidth < smallViewWidth;
}

void Textures::bind(const engine::Texture& texture, bool shrunk) {
    // To the scene a texture never changes; where its pixels are kept is this class's own business.
    auto& sheet = const_cast<Sheet&>(static_cast<const Sheet&>(texture));
    sheet.lastUse = frame;
    if (!sheet.mipmapped && wantsMipmaps(sheet))
        sheet.release();
    if (!sheet.name && !upload(sheet))
        engine::logError("malformed asset: {}", sheet.path);
    glBindTexture(GL_TEXTURE_2D, sheet.name);

    // Down to half size GL samples the picture at its full size alone, so leaving the mipmaps out changes no pixel,
    // and software GL draws a good deal faster without them.
    if (const GLint filter = sheet.mipmapped && shrunk ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
        filter != sheet.minifying && sheet.name) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        sheet.minifying = filter;
    }
}

bool Textures::wantsMipmaps(const Sheet& sheet) const {
    return hasMipmaps && (viewIsSmall || sheet.width * sheet.height <= largeSheet);
}

bool Textures::upload(Sheet& sheet) {
    // Reading sheets is when memory peaks, so what the frames left free goes back first.
    if (budget != SIZE_MAX)
        malloc_trim(0);
    // Set first, so that a file which has gone bad since it was loaded is not tried again in every frame.
    glGenTextures(1, &sheet.name);
    sheet.mipmapped = true;
    PngReader image(sheet.path);
    if (image.width() == 0 || std::max(image.width(), image.height()) > largestSide)
        return false;
    sheet.width = image.width();
    sheet.height = image.height();
    sheet.lastUse = frame;
    sheet.mipmapped = wantsMipmaps(sheet);
    makeRoom(sheet);

    glBindTexture(GL_TEXTURE_2D, sheet.name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    sheet.minifying = sheet.mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sheet.minifying);
    if (sheet.mipmapped && canLimitMipmaps)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, mipmapLevels);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, sheet.width, sheet.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);

    std::vector<PngReader::Pixel> strip;
    for (int top = 0; top < sheet.height; top += rowsPerUpload) {
        const int rows = std::min(rowsPerUpload, sheet.height - top);
        strip.resize(static_cast<std::size_t>(sheet.width * rows));
        if (!image.read(strip))
            return false;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, sheet.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
    }
    if (sheet.mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
    return true;
}

void Textures::makeRoom(const Sheet& newcomer) {
    std::erase_if(sheets, [](const auto& sheet) { return sheet.expired(); });
    std::vector<Sheet*> held;
    std::size_t total = newcomer.bytes();
    for (const auto& watched : sheets) {
        if (Sheet* sheet = watched.lock().get(); sheet->name && sheet != &newcomer) {
            held.push_back(sheet);
            total += sheet->bytes();
        }
    }

    std::ranges::stable_sort(held, {}, &Sheet::lastUse);
    for (Sheet* sheet : held) {
        // What is on the screen stays, whatever the budget, or it would be read again in every frame.
        if (total <= budget || sheet->lastUse >= frame - 1)
            return;
        total -= sheet->bytes();
        sheet->release();
    }
}

} // namespace desktop
