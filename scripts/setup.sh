#!/usr/bin/env bash
# Installs what building, running and testing Dotwise needs, through apt-get.
# Does nothing when everything is there already; safe to repeat.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev
  # the picture tracer: OpenCV's image processing, its contrib modules (the
  # skeleton of thin strokes) and libopencv-dev for CMake's find_package(OpenCV)
  libopencv-imgproc-dev libopencv-contrib-dev libopencv-dev
  # WebP and TIFF pictures, SVG export, zlib for the PNG writer
  qt6-image-formats-plugins qt6-svg-dev zlib1g-dev
  # the German and French texts: lupdate and lrelease with CMake's
  # qt_add_translations, and Qt's own dialog texts (qtbase_LANG.qm)
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-comic-neue
  # the start loads the font configuration on a thread of its own (app/StartUpLoads)
  libfontconfig-dev
  # seeing whether the word processor's window has appeared on an X11 screen
  libxcb1-dev
  poppler-utils desktop-file-utils shared-mime-info
  clang libclang-rt-14-dev
  # the real-X tests in tests/xcb: a private X server and a real pointer
  xvfb xdotool
  # the windows' icon as the X server holds it (tests/xcb/WindowIconTest)
  x11-utils
  # the man page (made from --help), the Debian package (make deb: CPack runs
  # dpkg-shlibdeps and file) and the tests that check them with Debian's tools
  help2man man-db dpkg-dev file lintian appstream bash-completion
  # the activity page's tests: a real headless browser, driven through its DevTools pipe
  chromium
  # the word processor's document laid out by a real LibreOffice, without windows
  libreoffice-writer-nogui
  # the benchmarks' peer for --dots: potrace on the ready bitmap of the same picture
  potrace
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
