# The programs look for assets/ and fonts/ beside themselves. The assets are linked, so an edit needs no build.

file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)

foreach(font Quicksand-Bold.ttf Quicksand-Medium.ttf NotoColorEmoji.ttf)
    find_file(${font}_PATH ${font} PATHS /usr/share/fonts/truetype PATH_SUFFIXES quicksand noto REQUIRED)
    configure_file(${${font}_PATH} ${PROJECT_BINARY_DIR}/fonts/${font} COPYONLY)
endforeach()
