#!/bin/sh
# Installs the Debian packages the game, its content builder and its tests need (the packaging
# test among them: dpkg-dev, lintian and the desktop and AppStream validators; the Wayland test:
# Xvfb and weston).
# Does nothing when they are all present. "setup.sh checks" adds what the sanitizer and fuzz
# build needs (clang and its runtimes), which playing and testing do not.
set -e
PACKAGES="build-essential cmake pkg-config ccache libsdl2-dev libsdl2-mixer-dev libxml2-dev
libpng-dev libjpeg-dev libogg-dev libvorbis-dev libcairo2-dev librsvg2-dev libfreetype-dev
libgtest-dev libgmock-dev libbenchmark-dev fonts-quicksand fonts-cabin fonts-lobster fonts-dejavu-core
fonts-comfortaa fonts-sil-andika fonts-yanone-kaffeesatz
desktop-file-utils appstream dpkg-dev lintian
xvfb weston libdecor-0-plugin-1-cairo libegl-mesa0"

[ "$1" = "checks" ] && PACKAGES="$PACKAGES clang libclang-rt-14-dev"

missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
