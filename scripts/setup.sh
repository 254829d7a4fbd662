#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when one is missing,
# so that a machine that already has them makes no network call.
set -euo pipefail
PACKAGES=(g++ cmake ninja-build ccache lld pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libqt6sql6-sqlite libgl-dev qt6-translations-l10n
  libsqlite3-dev libfreexl-dev libsimpleini-dev fonts-liberation
  googletest libgtest-dev libgmock-dev libbenchmark-dev poppler-utils xvfb xauth
  libspreadsheet-writeexcel-perl)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
