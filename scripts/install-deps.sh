#!/usr/bin/env bash
# Installs every Debian package Karvelin needs to build, run and test.
# Idempotent: when everything is present it only checks and returns.
# Works as root, or as a normal user through sudo.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake pkg-config git
  # Qt 6 widgets, OpenGL widget, test library
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libqt6openglwidgets6 qt6-qpa-plugins
  # Qt's translation tools (lupdate, lrelease) and Qt's own Russian texts
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  # the circuit sheet drawn from its SVG source for the zoom shown
  qt6-svg-dev
  libgl-dev libglu1-mesa-dev libgl1-mesa-dri libegl1
  # 3D model files
  libassimp-dev
  # pictures: SVG rasteriser for the circuit sheet, PNG and GIF I/O
  librsvg2-bin libpng-dev libgif-dev zlib1g-dev libfreetype-dev
  # the font configuration, read at start-up beside Qt's start
  libfontconfig-dev
  # fonts with Cyrillic, used by the circuit sheet and the controls
  fonts-dejavu-core
  # the voltmeter's nodal solve (Eigen) and its independent check (ngspice)
  libeigen3-dev ngspice
  # tests and benchmarks
  libgtest-dev googletest libbenchmark-dev
  # a value change dump reader for the timing chart's tests (vcd2fst)
  gtkwave
  # a display for GUI tests and screenshots
  xvfb xauth x11-utils imagemagick
  # desktop integration checks (desktop entry, AppStream metainfo, man page), the Debian package
  desktop-file-utils appstream man-db dpkg-dev
  # real X input (wheel notches) in the tests of the real window
  xdotool
  # a class over the network: the broker, its tools, the client library, the
  # class record in SQLite, the class's certificates
  mosquitto mosquitto-clients libmosquitto-dev libqt6sql6-sqlite qt6-base-dev openssl
  # exercises sealed with a training centre's key (AES-256-GCM, libcrypto)
  libssl-dev
  # the accessibility bus and a client of it, for the screen reader's test
  at-spi2-core python3-pyatspi dbus
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#PACKAGES[@]} packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then SUDO="sudo"; else
    echo "install-deps: need root or sudo to install: ${missing[*]}" >&2; exit 1
  fi
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
