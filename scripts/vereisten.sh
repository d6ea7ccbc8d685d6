# Installs the Debian packages the build needs when they are missing.
# Sourced by scripts/run and scripts/test.

tallo_pakketten=(g++ cmake ninja-build ccache qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libsqlite3-dev qt6-translations-l10n
  libgl-dev libcurl4-openssl-dev libxlsxwriter-dev zlib1g-dev xdg-utils googletest libgtest-dev libgmock-dev
  libbenchmark-dev python3-pyftpdlib python3-aiosmtpd)

tallo_vereisten() {
  local ontbrekend=()
  for p in "${tallo_pakketten[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || ontbrekend+=("$p")
  done
  [ ${#ontbrekend[@]} -eq 0 ] && return 0
  local als_root=()
  [ "$(id -u)" -ne 0 ] && als_root=(sudo)
  echo "Installeren: ${ontbrekend[*]}"
  "${als_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq "${ontbrekend[@]}"
}
