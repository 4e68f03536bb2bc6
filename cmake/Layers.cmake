# add_layer(<target> <include prefix> [USES <targets>...])
#
# Makes a static library of every source in the current folder. Its headers are reached as "<prefix>/...", through
# a folder that holds nothing but a link to this one, so a layer can only include the layers that it uses.
function(add_layer target prefix)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(${target} STATIC ${sources})
    expose_headers(${target} ${prefix})
    target_link_libraries(${target} PUBLIC ${arg_USES})
endfunction()

function(expose_headers target prefix)
    set(window ${CMAKE_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${window})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${window}/${prefix} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${window})
endfunction()
