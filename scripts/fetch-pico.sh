#!/usr/bin/env bash
# Fetches SVOX Pico (pico2wave), the voice the build speaks English, French, Spanish and German with.
# Debian keeps it in its non-free component; rather than enable non-free for the whole system, this asks
# Debian's archive with a sources list and package lists of its own, downloads the three packages and unpacks
# them into a cache folder outside the repository:
#
#     ${MOSSARIA_PICO_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/mossaria/pico}/bin/pico2wave
#
# (tools/voices/CMakeLists.txt looks there). Idempotent; never fails the install: without Pico the build
# speaks every language with espeak-ng and says so.
set -uo pipefail

home=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}
dir=${MOSSARIA_PICO_DIR:-${XDG_CACHE_HOME:-$home/.cache}/mossaria/pico}
wrapper=$dir/bin/pico2wave

works() {
  local out
  out=$(mktemp --suffix=.wav) || return 1
  echo "a" | "$1" -w "$out" >/dev/null 2>&1 && [ -s "$out" ]
  local ok=$?
  rm -f "$out"
  return $ok
}

if command -v pico2wave >/dev/null 2>&1 && [ "$(command -v pico2wave)" != "$wrapper" ]; then
  echo "fetch-pico: the system's pico2wave is installed"
  exit 0
fi
if [ -x "$wrapper" ] && works "$wrapper"; then
  echo "fetch-pico: SVOX Pico present in $dir"
  exit 0
fi

give_up() {
  echo "fetch-pico: SVOX Pico could not be had ($1); the voices will be espeak-ng's" >&2
  exit 0
}

command -v apt-get >/dev/null && command -v dpkg >/dev/null || give_up "no apt-get"
codename=$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}")
[ -n "$codename" ] || give_up "no release name in /etc/os-release"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
[ -r "$keyring" ] || give_up "no $keyring to check the archive's signature with"
# The Debian archive (or mirror) the system already takes its release from.
archive=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 2>/dev/null |
  awk -v release="$codename" '$2 == release { print $1; exit }')
[ -n "$archive" ] || give_up "the system's apt sources have no $codename archive"

rm -rf "$dir"
mkdir -p "$dir/apt/lists/partial" "$dir/apt/cache/archives/partial" "$dir/debs" "$dir/root" "$dir/bin" ||
  give_up "cannot write $dir"
# Only non-free: what Pico depends on from main (libpopt0) comes through the system's own lists.
echo "deb [signed-by=$keyring] $archive $codename non-free" >"$dir/apt/sources.list"
apt_opts=(-o "Dir::Etc::SourceList=$dir/apt/sources.list" -o "Dir::Etc::SourceParts=/nonexistent"
  -o "Dir::State::Lists=$dir/apt/lists" -o "Dir::Cache=$dir/apt/cache" -o "Debug::NoLocking=1"
  -o "APT::Sandbox::User=$(id -un)" -qq)
echo "fetch-pico: fetching SVOX Pico from $archive ($codename non-free) into $dir"
apt-get "${apt_opts[@]}" update || give_up "apt-get update of its own list failed"
(cd "$dir/debs" && apt-get "${apt_opts[@]}" download libttspico0 libttspico-utils libttspico-data) ||
  give_up "apt-get download failed"
for deb in "$dir"/debs/*.deb; do
  dpkg -x "$deb" "$dir/root" || give_up "dpkg -x $deb failed"
done

# Debian's pico2wave reads its voices from a folder compiled in (/usr/share/pico/lang/). This copy gets the
# upstream default, ./lang/, in its place (same length, padded with NULs), and the wrapper runs it from the
# folder that holds lang/.
python3 - "$dir/root/usr/bin/pico2wave" <<'EOF' || give_up "this pico2wave does not have the expected voice folder"
import sys
path = sys.argv[1]
data = open(path, "rb").read()
old = b"/usr/share/pico/lang/\0"
if data.count(old) != 1:
    sys.exit(1)
open(path, "wb").write(data.replace(old, b"./lang/".ljust(len(old), b"\0")))
EOF

cat >"$wrapper" <<'EOF'
#!/usr/bin/env bash
# SVOX Pico unpacked by scripts/fetch-pico.sh: runs its pico2wave with its own libraries, from the folder
# that holds its voices (./lang/), so a relative --wave path is made absolute first.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../root" && pwd)
args=()
while [ $# -gt 0 ]; do
  case $1 in
    -w | --wave) args+=("$1" "$(realpath -m -- "${2:?$1 needs a file}")"); shift 2 ;;
    --wave=*) args+=("--wave=$(realpath -m -- "${1#--wave=}")"); shift ;;
    -w?*) args+=(-w "$(realpath -m -- "${1#-w}")"); shift ;;
    *) args+=("$1"); shift ;;
  esac
done
libs=$(echo "$root"/usr/lib/*-linux-gnu)
cd "$root/usr/share/pico"
LD_LIBRARY_PATH="$libs${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" exec "$root/usr/bin/pico2wave" "${args[@]}"
EOF
chmod +x "$wrapper"
works "$wrapper" || give_up "the unpacked pico2wave does not speak"
rm -rf "$dir/apt" "$dir/debs"
echo "fetch-pico: SVOX Pico ready in $dir"
