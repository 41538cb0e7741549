#!/usr/bin/env bash
# Installs the Debian packages the client builds and tests against. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libluajit-5.1-dev lua-lpeg-dev lua-cjson-dev
  zlib1g-dev libbz2-dev libssl-dev libzip-dev
  libpugixml-dev nlohmann-json3-dev libfmt-dev
  libcurl4-openssl-dev libasio-dev
  libprotobuf-dev protobuf-compiler
  libsqlite3-dev
  liblz4-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  bsdiff
  # The test binaries link with lld when it is there (CMakeLists.txt, KVL_LLD).
  lld
  clang-format clang-tidy python3
  # The sanitizer build compiles with clang, whose fuzz targets need its runtime libraries.
  clang libclang-rt-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update
# Without --no-install-recommends asio drags in Boost.
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
