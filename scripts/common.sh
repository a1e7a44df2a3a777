# Sourced by the other scripts.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# configure PRESET [CMAKE OPTIONS]
configure() {
  cmake -S "$root" --preset "$@" --log-level=WARNING >/dev/null
}

# build PRESET [TARGETS]
build() {
  cmake --build "$root/build/$1" -- "${@:2}"
}

# run_tests PRESET [CTEST OPTIONS]: with no display and no audio device, as on a build machine.
run_tests() {
  env -u DISPLAY -u WAYLAND_DISPLAY \
    ctest --test-dir "$root/build/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
}
