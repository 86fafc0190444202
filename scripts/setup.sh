#!/usr/bin/env bash
# Installs the Debian packages Vormelin needs to build, test and run, where they are missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core
  libpcre2-dev libutf8proc-dev libeditorconfig-dev libxxhash-dev
  clang-14 libclang-rt-14-dev
  xvfb xdotool dbus at-spi2-core python3-pyatspi
  appstream desktop-file-utils poppler-utils groff-base file
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
