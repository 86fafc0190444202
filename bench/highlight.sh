#!/usr/bin/env bash
# Highlighting speed and memory, one row per language (the table below): a file of real text of
# each language, about 10 MB (Pascal also 100 MB), made under bench/data/ by the row's corpus
# function, highlighted line by line with range states carried over, in-process (bench_highlight)
# and as a whole process (vormelin-tokens --summary), compared in the same run with the
# command-line highlighter of libkf5syntaxhighlighting-tools, a peer used for timing only.
# Targets: at least 100 MB/s line by line, at least 10x the peer's throughput; the highlighting
# pass adds at most 0.1x the file size to peak memory.
# Run for some languages only by naming their keys: bash bench/highlight.sh pascal cpp
set -euo pipefail
cd "$(dirname "$0")/.."

# key | language name (ours) | the peer's syntax name ("-": not compared) | file extension | sizes in MB
languages=(
  "pascal|ObjectPascal|Pascal|pas|10 100"
  "python|Python|Python|py|10"
  "php|PHP|PHP/PHP|php|10"
  "cache|Cache Object script|-|mac|10"
  "general|General|-|txt|10"
  "sql|SQL|SQL|sql|10"
  "html|HTML document|HTML|html|10"
  "cpp|C++|C++|cpp|10"
  "xml|XML document|XML|xml|10"
  "javascript|Javascript|JavaScript|js|10"
  "css|Cascading style sheets|CSS|css|10"
  "ini|INI file|-|ini|10"
  "batch|MS-DOS batch language|-|bat|10"
  "awk|AWK Script|-|awk|10"
  "tcl|Tcl/Tk|-|tcl|10"
  "vbscript|MS VBScript|-|vbs|10"
  "asm|x86 assembly language|-|asm|10"
  "inno|Inno Setup script|-|iss|10"
  "msg|RadUvi Msg files|-|msg|10"
  "galaxy|Galaxy|-|gtv|10"
  "dfm|Borland Form definition|-|dfm|10"
  "hc11|68HC11 assembler|-|hc11|10"
  "adsp21xx|ADSP21xx|-|dsp|10"
  "gwscript|GW-TEL script|-|gws|10"
  "kix|KiXtart script|-|kix|10"
  "vb|Visual Basic|-|bas|10"
  "java|Java|-|java|10"
  "fortran|Fortran|-|for|10"
  "cpm|COAS Product Manager report|-|rdf|10"
  "unreal|Unreal|-|uc|10"
  "idl|CORBA IDL|-|idl|10"
  "baan|Baan 4GL|-|cln|10"
  "sml|Standard ML|-|sml|10"
  "modelica|Modelica|-|mo|10"
  "gembase|Gembase|-|dml|10"
  "sdd|Semanta data dictionary|-|sdd|10"
  "foxpro|Foxpro|-|prg|10"
  "clipper|CA-Clipper|-|prg|10"
  "perl|Perl|Perl|pl|10"
  "hp48|HP48|-|s|10"
  "m3|Modula 3|-|m3|10"
  "progress|Progress|-|p|10"
  "shell|Shell|Bash|sh|10"
  "makefile|Makefile|Makefile|mk|10"
  "cmake|CMake|CMake|cmake|10"
  "json|JSON|JSON|json|10"
  "yaml|YAML|YAML|yaml|10"
  "toml|TOML|TOML|toml|10"
  "markdown|Markdown|Markdown|md|10"
  "config|Config|systemd unit|conf|10"
  "diff|Diff|Diff|diff|10"
  "dockerfile|Dockerfile|Dockerfile|dockerfile|10"
  "gas|GNU assembler|GNU Assembler|S|10"
)

# Each corpus function writes a piece of real text of its language to stdout; it is repeated until
# the file is large enough.
corpus_pascal() {
  # The reference inputs; the asm input ends inside a comment, so a closing brace follows it.
  local inputs=tests/data/highlight/pascal
  cat "$inputs"/keywords.pas "$inputs"/contexts.pas "$inputs"/comments.pas "$inputs"/literals.pas \
      "$inputs"/program.dpr "$inputs"/library.dpr "$inputs"/asm.pas
  printf '}\nend;\n'
}

corpus_cpp() {
  # C and C++ headers of the installed development packages.
  find /usr/include -name '*.h' -type f -print0 | sort -z | xargs -0 cat
}

corpus_xml() {
  # XML shipped with the installed packages (catalogs, schemas, descriptions, documentation).
  find /usr/share -name '*.xml' -type f -size -4M -print0 2>/dev/null | sort -z | xargs -0 cat
}

# Real files of the language found on this machine, sorted so that every run makes the same text;
# the reference inputs follow, so that a machine without such files still gets text, and what they
# leave open is closed.
real_files() {
  find "$@" -type f 2>/dev/null | sort
}
corpus_javascript() { real_files /usr/share/javascript /usr/share/doc -name '*.js' | xargs -r cat; cat tests/data/highlight/javascript/*.js; printf '*/\n'; }
corpus_css() { real_files /usr/share/javascript /usr/share/doc -name '*.css' | xargs -r cat; cat tests/data/highlight/css/*.css; printf '*/\n'; }
corpus_ini() { real_files /usr/share /etc -name '*.ini' | xargs -r cat; cat tests/data/highlight/ini/*.ini; }
corpus_batch() { real_files /usr/share /usr/lib "$HOME" \( -name '*.bat' -o -name '*.cmd' \) | xargs -r cat; cat tests/data/highlight/batch/*.bat; }
corpus_awk() { real_files /usr/share -name '*.awk' | xargs -r cat; cat tests/data/highlight/awk/*.awk; }
corpus_tcl() { real_files /usr/share -name '*.tcl' | xargs -r cat; cat tests/data/highlight/tcl/*.tcl; printf '"\n'; }
corpus_dfm() { real_files /usr/lib -name '*.dfm' | xargs -r cat; cat tests/data/highlight/dfm/*.dfm; }
# The standard library without its tests (about 11 MB).
corpus_python() { real_files /usr/lib/python3* -name '*.py' -not -path '*/dist-packages/*' -not -path '*/test/*' | xargs -r cat; cat tests/data/highlight/python/*.py; printf '"""\n'; }
# The PHP sources of the php-getid3 package (installed below when missing).
corpus_php() { real_files /usr/share/php -name '*.php' | xargs -r cat; cat tests/data/highlight/php/*.php; printf '*/\n'; }
# Any text does for the general highlighter: the C library's headers.
corpus_general() { real_files /usr/include -maxdepth 1 -name '*.h' | xargs -r cat; cat tests/data/highlight/general/*.txt; }
# No real files of these on the machine: the reference inputs.
corpus_cache() { cat tests/data/highlight/cache/*.mac; }
corpus_vbscript() { cat tests/data/highlight/vbscript/*.vbs; }
corpus_asm() { cat tests/data/highlight/asm/*.asm; }
corpus_inno() { cat tests/data/highlight/inno/*.iss; }
corpus_msg() { cat tests/data/highlight/msg/*.msg; }
corpus_galaxy() { cat tests/data/highlight/galaxy/*.gtv; }
corpus_hc11() { cat tests/data/highlight/hc11/*.asm; }
corpus_adsp21xx() { cat tests/data/highlight/adsp21xx/*.dsp; }
corpus_gwscript() { cat tests/data/highlight/gwscript/*.gws; printf '*/\n'; }
corpus_perl() { real_files /usr/share/perl /usr/share/perl5 -name '*.pm' | xargs -r cat; cat tests/data/highlight/perl/*.pl; }
corpus_hp48() { cat tests/data/highlight/hp48/*.s; }
corpus_kix() { cat tests/data/highlight/kix/*.kix; }
corpus_sql() {
  # The scripts of the PostgreSQL packages, then the reference inputs written for the app's dialect.
  real_files /usr/share/postgresql /usr/share/postgresql-common -name '*.sql' | xargs -r cat
  cat tests/data/highlight/sql/sybase-*.sql
}
corpus_html() { real_files /usr/share/doc \( -name '*.html' -o -name '*.htm' \) | xargs -r cat; cat tests/data/highlight/html/*.html; printf -- '-->\n'; }
corpus_m3() { cat tests/data/highlight/m3/*.m3; }
corpus_progress() { cat tests/data/highlight/progress/*.p tests/data/highlight/progress/*.i; }
corpus_vb() { cat tests/data/highlight/vb/*.bas; }
corpus_java() { cat tests/data/highlight/java/*.java; printf '*/\n'; }
corpus_cpm() { cat tests/data/highlight/cpm/*.rdf; }
corpus_unreal() { cat tests/data/highlight/unreal/*.uc; printf '*/\n'; }
corpus_idl() { cat tests/data/highlight/idl/*.idl; printf '*/\n'; }
corpus_baan() { cat tests/data/highlight/baan/*.cln; }
corpus_sml() { cat tests/data/highlight/sml/*.sml; }
corpus_modelica() { cat tests/data/highlight/modelica/*.mo; printf '"\n'; }
corpus_gembase() { cat tests/data/highlight/gembase/*.dml; }
corpus_sdd() { cat tests/data/highlight/sdd/*.sdd; printf '}\n'; }
corpus_foxpro() { cat tests/data/highlight/foxpro/*.prg; }
corpus_clipper() { cat tests/data/highlight/clipper/*.prg; printf '*/\n'; }
# The Fortran sources of this machine's compiler and build tools.
corpus_fortran() {
  real_files /usr/lib/gcc /usr/share \( -name '*.f' -o -name '*.f90' -o -name 'omp_lib.h' -o -name 'openacc_lib.h' \) | xargs -r cat
  cat tests/data/highlight/fortran/*.for tests/data/highlight/fortran/*.f90
}

# The shell scripts of the system (by name, or by their first line), its makefiles, CMake files,
# YAML and Markdown documents; for the assembler, what the compiler makes of the highlighters.
corpus_shell() {
  { real_files /etc /usr/share /usr/lib -name '*.sh'; grep -lsIm1 '^#! */[a-z/]*\(ba\|da\|k\|z\)\?sh\b' /usr/bin/* /usr/sbin/*; } |
    sort -u | xargs -r cat
  cat tests/data/highlight/shell/*.sh
}
corpus_makefile() {
  real_files /usr/share /usr/lib /usr/src \( -name Makefile -o -name GNUmakefile -o -name '*.mk' -o -name Makefile.am \) | xargs -r cat
  cat tests/data/highlight/makefile/*.mk
}
corpus_cmake() { real_files /usr/share /usr/lib /usr/src \( -name '*.cmake' -o -name CMakeLists.txt \) | xargs -r cat; cat tests/data/highlight/cmake/CMakeLists.txt; }
corpus_yaml() { real_files /usr/share /usr/lib /etc \( -name '*.yaml' -o -name '*.yml' \) | xargs -r cat; cat tests/data/highlight/yaml/*.yaml; }
corpus_markdown() { real_files /usr/share/doc /usr/lib -name '*.md' | xargs -r cat; cat tests/data/highlight/markdown/*.md; }
corpus_gas() {
  for source in src/highlight/lang/*.cpp; do g++ -std=c++20 -O1 -S -Isrc -o - "$source" 2>/dev/null; done
  cat tests/data/highlight/gas/*.S
  printf '*/\n'
}
corpus_json() { real_files /usr/share /usr/lib -name '*.json' -size -4M | xargs -r cat; cat tests/data/highlight/json/*.json; printf '*/\n'; }
corpus_toml() { real_files /usr/share /usr/lib "$HOME" -name '*.toml' -size -4M | xargs -r cat; cat tests/data/highlight/toml/*.toml; printf "'''\n"; }
# Key files of every kind: units, desktop entries, the configuration under /etc.
corpus_config() {
  real_files /usr/lib/systemd /etc/systemd /usr/share/applications /etc \( -name '*.service' -o -name '*.socket' \
      -o -name '*.timer' -o -name '*.desktop' -o -name '*.conf' \) -size -1M | xargs -r cat 2>/dev/null || true
  cat tests/data/highlight/config/*.service tests/data/highlight/config/*.desktop tests/data/highlight/config/*.conf
}
# This repository's history as git shows it, then a recursive diff of two reference folders.
corpus_diff() {
  git log -p --no-color --max-count=400 2>/dev/null || true
  diff -ru tests/data/highlight/cpp tests/data/highlight/css || true
  cat tests/data/highlight/diff/*.diff
}
corpus_dockerfile() { real_files /usr /opt "$HOME" -name 'Dockerfile*' -not -name '*.tokens' -not -path '*/tests/data/*' | xargs -r cat; cat tests/data/highlight/dockerfile/Dockerfile tests/data/highlight/dockerfile/*.dockerfile; }

build=build/rel
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVOR_SANITIZE=OFF -DVOR_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target bench_highlight vormelin-tokens >/dev/null

peer=kate-syntax-highlighter
# The peer, and the PHP sources the PHP corpus is made of.
if ! command -v "$peer" >/dev/null || [ ! -d /usr/share/php/getid3 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends libkf5syntaxhighlighting-tools php-getid3 >/dev/null
fi

data=bench/data
mkdir -p "$data"

# Makes $data/<key>-<mb>MB.<ext> from the corpus, cut to exactly that size at a line end.
make_file() {
  local key=$1 ext=$2 mb=$3
  local file="$data/$key-${mb}MB.$ext" bytes=$((mb * 1000000))
  if [ ! -s "$file" ]; then
    # The corpus is made once (finding the real files is slow) and doubled until it is large enough.
    "corpus_$key" >"$file.tmp"
    [ -s "$file.tmp" ] || { echo "corpus_$key gave no text" >&2; exit 1; }
    while [ "$(stat -c %s "$file.tmp")" -lt "$bytes" ]; do
      cat "$file.tmp" "$file.tmp" >"$file.tmp2"
      mv "$file.tmp2" "$file.tmp"
    done
    head -c "$bytes" "$file.tmp" | sed '$d' >"$file"
    rm -f "$file.tmp"
  fi
  echo "$file"
}

wanted=("$@")
rows=()
for row in "${languages[@]}"; do
  IFS='|' read -r key _ _ _ _ <<<"$row"
  if [ ${#wanted[@]} -eq 0 ] || [[ " ${wanted[*]} " == *" $key "* ]]; then rows+=("$row"); fi
done

echo "== in-process: line by line with range states (bench_highlight)"
args=()
for row in "${rows[@]}"; do
  IFS='|' read -r key language _ ext sizes <<<"$row"
  for mb in $sizes; do args+=("$language=$(make_file "$key" "$ext" "$mb")"); done
done
"$build/bench/bench_highlight" "${args[@]}"

# Wall seconds, CPU seconds (user + system) and peak resident kilobytes of a command. CPU time is the
# fairer comparison on a busy machine, where wall time also counts waiting for a core.
measure() {
  /usr/bin/time -f '%e %U %S %M' -o "$data/time.out" "$@" >/dev/null
  awk '{ printf "%s %.2f %s\n", $1, $2 + $3, $4 }' "$data/time.out"
}

echo
echo "== whole process"
printf '%-22s %-24s %10s %10s %10s %12s %14s\n' file program seconds cpu_s MB/s peak_MB peak/file
for row in "${rows[@]}"; do
  IFS='|' read -r key language syntax ext sizes <<<"$row"
  for mb in $sizes; do
    file=$(make_file "$key" "$ext" "$mb")
    size=$(stat -c %s "$file")
    read -r ours_s ours_cpu ours_kb < <(measure "$build/tools/vormelin-tokens/vormelin-tokens" --language "$language" --summary "$file")
    results=("vormelin-tokens $ours_s $ours_cpu $ours_kb")
    if [ "$syntax" != "-" ]; then
      read -r peer_s peer_cpu peer_kb < <(measure "$peer" -s "$syntax" -f ansi -o /dev/null "$file")
      results+=("$peer $peer_s $peer_cpu $peer_kb")
    fi
    for r in "${results[@]}"; do
      read -r name s cpu kb <<<"$r"
      awk -v f="$(basename "$file")" -v n="$name" -v s="$s" -v cpu="$cpu" -v kb="$kb" -v size="$size" \
        'BEGIN { printf "%-22s %-24s %10.2f %10.2f %10.1f %12.1f %14.2f\n", f, n, s, cpu, size / 1e6 / (s > 0 ? s : 0.01), kb / 1024, kb * 1024 / size }'
    done
    if [ "$syntax" != "-" ]; then
      awk -v a="$ours_s" -v b="$peer_s" -v ac="$ours_cpu" -v bc="$peer_cpu" \
        'BEGIN { printf "%-22s speed-up over the peer: %.1fx wall, %.1fx CPU (target 10x)\n", "", b / (a > 0 ? a : 0.01), bc / (ac > 0 ? ac : 0.01) }'
    fi
  done
done
