#!/usr/bin/env bash
# Installs the Debian 12 packages that building and testing kiv need.
set -euo pipefail
# libasound2-dev gives the ALSA header the sound code is compiled against
# (the library itself is opened at run time); libx11-dev the X header of the
# splash window (libX11 too is opened only when a display is there).
# clang and libclang-rt-14-dev (its libFuzzer and sanitizer runtimes) build the
# fuzz targets that tools/fuzz-briefly.sh runs.
# The window layer compiles against the X11, fontconfig and FreeType headers
# and opens their libraries at run time too; its tests run Xvfb, xdotool and xwd.
# Pictures: libjpeg-turbo decodes JPEG; ImageMagick writes the test pictures
# and is the independent decoder the tests compare with.
packages=(g++ cmake ninja-build libgtest-dev zlib1g-dev libsqlite3-dev libicu-dev libasound2-dev libx11-dev openjdk-17-jdk-headless clang libclang-rt-14-dev
          libxext-dev libfreetype-dev libfontconfig-dev fonts-dejavu-core xvfb xdotool x11-apps python3
          libjpeg62-turbo-dev imagemagick)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" = 0 ] || sudo_cmd=sudo
  $sudo_cmd apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}"
fi
