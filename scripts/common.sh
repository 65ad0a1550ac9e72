# What the scripts share. Everything here reports on standard error, so that a script's standard
# output is that of the program it runs.

set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bin=$root/build/bin

say() { printf '\033[1m== %s\033[0m\n' "$*" >&2; }
fail() { printf '%s: %s\n' "$(basename "$0")" "$*" >&2; exit 1; }

# build PRESET: installs what is missing and builds what is stale.
build() {
    "$root/scripts/setup"
    local folder=$root/build
    [ "$1" = release ] || folder+=/$1
    say "Building ($1)"
    (
        cd "$root"
        [ -f "$folder/build.ninja" ] || cmake --preset "$1"
        cmake --build --preset "$1"
    ) >&2 </dev/null
}
