#!/bin/sh
# Installs the Debian packages the build needs, only those that are missing,
# and the packages named as arguments (scripts/fuzz.sh adds its compiler).
# Runs unattended (no TTY); uses sudo only when not already root.
set -eu

PACKAGES="$* g++ cmake ninja-build lld
clang-16 libclang-rt-16-dev llvm
qt6-base-dev libqt6sql6-sqlite libqt6sql6-odbc
qt6-charts-dev libqt6opengl6-dev qt6-svg-dev
qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
libzip-dev zlib1g-dev
odbc-mdbtools unixodbc-dev
libgtest-dev libgmock-dev
libreoffice-calc-nogui"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

[ -z "$missing" ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
echo "Installing:$missing"
$SUDO apt-get update -q
# shellcheck disable=SC2086
$SUDO apt-get install -y -q --no-install-recommends $missing
