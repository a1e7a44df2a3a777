# Rendered pictures and sounds are kept by the content of their sources, as ccache keeps objects, so that all the presets
# and checkouts on a machine render each of them once.
render_cache=${XDG_CACHE_HOME:-${HOME:-}/.cache}/yumblet-build
mkdir -p "$render_cache" 2>/dev/null || true

# make_cached OUTPUT FUNCTION INPUT...: the function writes the file that it is given.
make_cached() {
  local output=$1 make=$2 sum
  sum=$(cat "${@:3}" | sha256sum)
  local kept=$render_cache/${sum%% *}
  [[ -f $kept ]] && cp "$kept" "$output" && return
  "$make" "$output.part"
  mv "$output.part" "$output"
  if [[ -w $render_cache ]]; then cp "$output" "$kept.$$" && mv "$kept.$$" "$kept"; fi
}
