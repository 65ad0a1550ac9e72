# The libraries that the application stands on. A tool finds what only it needs by itself.

find_package(Qt6 REQUIRED COMPONENTS Gui Svg Network)
find_package(cubeb REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(PNG REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(FFmpeg REQUIRED IMPORTED_TARGET
                  libavformat libavcodec libavutil libswresample libswscale)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)

find_path(VOVO_EMOJI_DIR 1F34E.svg REQUIRED
          PATHS /usr/share/rubygems-integration/all/gems/gemojione-3.3.0/assets/svg
          DOC "The folder of the SVG picture set")
