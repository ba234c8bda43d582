#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; does nothing when all are present.
set -euo pipefail
PKGS=(
  build-essential cmake ninja-build ccache pkg-config git lld
  qtbase5-dev qtbase5-dev-tools qtmultimedia5-dev libqt5svg5-dev libqt5xmlpatterns5-dev
  libqt5multimedia5-plugins
  libusb-dev libftdi1-dev librtmidi-dev libmbedtls-dev nlohmann-json3-dev zlib1g-dev
  # The JACK server runs the MIDI round-trip test. With its library's headers in the same
  # command: jackd2 alone swaps the JACK library and takes librtmidi-dev away.
  jackd2 libjack-jackd2-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  iproute2 util-linux xvfb xauth
  # Glyphs for the Chinese, Japanese and Korean word tables (Latin, Greek and Cyrillic come
  # with the default fonts).
  fonts-wqy-microhei
  # Qt's own translations: its file dialogs and standard buttons in the chosen language.
  qttranslations5-l10n
)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
