#!/usr/bin/env bash
# Launch to the first painted text in the real window, and the peak resident memory of the whole
# process, for Vormelin (build/rel), vim (in an xterm) and Kate side by side in the same run, on C
# sources of 1 MB, 100 MB, 1 GB, 2.5 GB (and 10 GB when the disk has room) and a 1 GB log of
# 55-byte lines, page cache warm. On the 1 GB C file each program is then sent Ctrl+End and one
# typed character, each timed until the screen stops changing. How the text is detected: README.md.
#   bash bench/launch.sh [--runs N] [--big-runs N] [--sizes "1MB 100MB 1GB 2.5GB 10GB log"]
#                        [--programs "vormelin vim kate"] [--clean]
# --clean deletes the files of 1 GB and more at the end (the 10 GB file is always deleted).
# Kate and xterm are installed here when missing (for the benchmark only).
set -euo pipefail
cd "$(dirname "$0")/.."

runs=3        # runs of each program on the files below 1 GB
big_runs=2    # on the files of 1 GB and more (10 GB: one)
sizes="1MB 100MB 1GB 2.5GB 10GB log"
programs="vormelin vim kate"
clean=0
while [ $# -gt 0 ]; do
    case $1 in
    --runs) runs=$2; shift 2 ;;
    --big-runs) big_runs=$2; shift 2 ;;
    --sizes) sizes=$2; shift 2 ;;
    --programs) programs=$2; shift 2 ;;
    --clean) clean=1; shift ;;
    *) echo "usage: bash bench/launch.sh [--runs N] [--big-runs N] [--sizes LIST] [--programs LIST] [--clean]" >&2; exit 2 ;;
    esac
done

build=build/rel
display=${BENCH_DISPLAY:-:138}
data=$PWD/bench/data
shots=$data/shots
homes=$data/homes
timer=$build/bench/bench_window
rss_cap_mib=${BENCH_RSS_CAP_MIB:-6144}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVOR_SANITIZE=OFF -DVOR_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j6 --target vormelin bench_window >/dev/null
vormelin=$PWD/$build/src/app/vormelin
if ! command -v kate >/dev/null || ! command -v xterm >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends kate xterm >/dev/null
fi
bash bench/make_files.sh >/dev/null
mkdir -p "$shots"

# The C files are source.txt repeated (the 1 MB one its first megabyte cut at a line end), so every
# size starts with the same screen; the logs alike.
c_file() {
    local file=$data/c-$1.c copies
    case $1 in
    1MB) [ -s "$file" ] || head -c 1000000 "$data/source.txt" | sed '$d' >"$file" ;;
    100MB) [ -s "$file" ] || ln -f "$data/source.txt" "$file" ;;
    *)
        copies=$(awk -v s="${1%GB}" 'BEGIN { print s * 10 }')
        if [ "$(stat -c %s "$file" 2>/dev/null || echo 0)" -ne $((copies * 100000000)) ]; then
            for ((k = 0; k < copies; k++)); do cat "$data/source.txt"; done >"$file"
        fi ;;
    esac
    echo "$file"
}
log_file() {
    local file=$data/log-$1.log
    if [ ! -s "$file" ]; then
        if [ "$1" = 1MB ]; then
            head -c 1000000 "$(log_file 1GB)" | sed '$d' >"$file"
        else
            awk 'BEGIN { split("INFO WARN DEBUG ERROR", level, " "); n = int(1000000000 / 55)
                for (i = 0; i < n; i++) { s = int(i / 10)
                    printf "2026-12-31 %02d:%02d:%02d.%03d %-5s worker%02d request %07d\n", int(s / 3600) % 24,
                        int(s / 60) % 60, s % 60, (i * 7) % 1000, level[1 + i % 4], i % 16, i % 10000000 } }' >"$file"
        fi
    fi
    echo "$file"
}
: >"$data/empty.c"
: >"$data/empty.log"

# Each program starts from a fresh home of its own, so that nothing a run remembers (window size,
# cursor positions, recovery copies) reaches the next one.
fresh_home() {
    local home=$homes/$1
    rm -rf "$home"
    mkdir -p "$home/.config" "$home/run"
    chmod 700 "$home/run"
    export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.data XDG_STATE_HOME=$home/.state \
        XDG_CACHE_HOME=$home/.cache XDG_RUNTIME_DIR=$home/run
    case $1 in
    # The recovery copy every 5 s rather than 30, so that the cost of one typed character shows
    # within a run.
    vormelin) printf '[Main]\nLeft=0\nTop=0\nWidth=1280\nHeight=800\n[Files]\nRecoveryInterval=5\n' >"$build/src/app/vormelin.ini" ;;
    kate)
        # Kate's defaults, less what would make the screen differ from run to run or size to size:
        # the line-number gutter (its width follows the line count), the mini-map, the question
        # whether to start a language server, a project opened for the repository around the files.
        cat >"$home/.config/katerc" <<'EOF'
[General]
Show welcome view for new window=false
Restore Window Configuration=false
Startup Session=new

[MainWindow]
1280x800 screen: Height=800
1280x800 screen: Width=1280

[lspclient]
BlockedServerCommandLines=/usr/bin/clangd -log=error --background-index --limit-results=500 --completion-style=bundled

[project]
autoCMake=false
autorepository=
index=false
EOF
        printf '[View]\nLine Numbers=false\nScroll Bar MiniMap=false\nScroll Bar Preview=false\n' >"$home/.config/katepartrc" ;;
    esac
    rm -f "$data"/.*.kate-swp
}
command_of() {
    case $1 in
    vormelin) echo "$vormelin --new-window" ;;
    vim) echo "xterm -geometry 180x48+0+0 -fa Monospace -fs 8 -bg white -fg black -e vim -n -i NONE" ;;
    kate) echo "kate -n -qwindowgeometry 1280x800+0+0" ;;
    esac
}
options_of() {
    case $1 in
    vim) echo "--rss-of vim" ;;
    # Kate stays busy for minutes after Ctrl+End on 1 GB: not waited for longer than 30 s.
    kate) echo "--idle-max 30" ;;
    *) echo "" ;;
    esac
}
# Ctrl+End, then one typed character ("W"); vim first needs "A" to append at the line's end.
keys_of() {
    case $1 in
    vim) echo "--key ctrl+End --key shift+a --key shift+w" ;;
    *) echo "--key ctrl+End --key shift+w" ;;
    esac
}

xvfb_pid=
cleanup() {
    rm -f "$data/c-10GB.c"
    [ "$clean" = 1 ] && rm -f "$data/c-1GB.c" "$data/c-2.5GB.c" "$data/log-1GB.log"
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid"
    rm -rf "$homes"
}
trap cleanup EXIT
if ! DISPLAY=$display xdpyinfo >/dev/null 2>&1; then
    Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    sleep 1
fi
export DISPLAY=$display

# Settled screens of each program on an empty file and on the 1 MB file of each kind.
for program in $programs; do
    for kind in c log; do
        if [ $kind = c ]; then small=$(c_file 1MB); else small=$(log_file 1MB); fi
        fresh_home "$program"
        # shellcheck disable=SC2046  # the commands are meant to split
        "$timer" shot "$shots/$program-$kind-empty.ppm" -- $(command_of "$program") "$data/empty.$kind" 2>/dev/null
        fresh_home "$program"
        # shellcheck disable=SC2046
        "$timer" shot "$shots/$program-$kind-text.ppm" -- $(command_of "$program") "$small" 2>/dev/null
    done
done

# One run: SIZE PROGRAM FILE [bench_window options]. After keys, the size of what the program
# keeps for recovery (Vormelin's recovery folder, Kate's swap file) is added to the line.
measure() {
    local size=$1 program=$2 file=$3 line kept
    shift 3
    cat "$file" >/dev/null
    fresh_home "$program"
    # shellcheck disable=SC2046,SC2086
    line=$("$timer" launch "$shots/$program-$kind-empty.ppm" "$shots/$program-$kind-text.ppm" \
        --rss-cap "$rss_cap_mib" $(options_of "$program") "$@" -- $(command_of "$program") "$file" 2>/dev/null)
    if [ $# -gt 0 ]; then
        case $program in
        vormelin) kept=$(du -sk "$HOME/.state/vormelin" 2>/dev/null | cut -f1 || true) ;;
        kate) kept=$(du -ck "$data"/.*.kate-swp 2>/dev/null | tail -1 | cut -f1 || true) ;;
        *) kept=0 ;;
        esac
        line+=" kept_kib=${kept:-0}"
    fi
    echo "$size $program $line" | tee -a "$results"
}

results=$data/launch-results.txt
: >"$results"
echo "machine: $(nproc) cores; load before: $(cut -d' ' -f1-3 /proc/loadavg); commit $(git rev-parse --short HEAD)"
for size in $sizes; do
    if [ "$size" = log ]; then
        file=$(log_file 1GB)
        kind=log
    else
        kind=c
        if [ "$size" = 10GB ]; then
            # Room for it: the 2.5 GB file is done with (the next run makes it again), and 6 GB
            # stay free for everyone else.
            rm -f "$data/c-2.5GB.c"
            free_gb=$(df -BG --output=avail "$data" | tail -1 | tr -dc 0-9)
            if [ "$free_gb" -lt 16 ]; then
                echo "10GB: skipped, $free_gb GB free"
                continue
            fi
        fi
        file=$(c_file "$size")
    fi
    count=$runs
    case $size in 1GB | 2.5GB | log) count=$big_runs ;; 10GB) count=1 ;; esac
    for ((run = 1; run <= count; run++)); do
        for program in $programs; do
            keys=""
            # The keys in the first run only: Kate takes minutes over Ctrl+End.
            [ "$size" = 1GB ] && [ "$run" = 1 ] && keys="$(keys_of "$program") --after-keys 7"
            measure "$size" "$program" "$file" $keys
        done
    done
    # Ctrl+End as soon as the text is there, while a background index may still be running.
    if [ "$size" = 1GB ] && [[ " $programs " == *" vormelin "* ]]; then
        measure 1GB-at-once vormelin "$file" $(keys_of vormelin) --keys-now yes
    fi
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

# One row per file: the range over the runs of each program of the time to the text, and the highest
# peak of resident memory.
echo
echo "| file | $(for p in $programs; do printf '%s | ' "$p"; done)"
echo "|---|$(for _ in $programs; do printf -- '---|'; done)"
for size in $sizes; do
    grep -q "^$size " "$results" || continue
    row="| $size |"
    for program in $programs; do
        row+=" $(awk -v s="$size" -v p="$program" '
            $1 == s && $2 == p {
                delete v
                for (i = 3; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] }
                # A run stopped after its text (at the memory cap during the keys) still counts here.
                if (v["text_s"] < 0) { what = v["status"] " after " v["stopped_s"] " s, no text yet (peak " v["peak_mib"] " MiB)"; next }
                t = v["text_s"] + 0; m = v["peak_mib"] + 0; a = v["anon_mib"] + 0
                if (n == 0 || t < tmin) tmin = t; if (n == 0 || t > tmax) tmax = t
                if (n == 0 || m > mmax) mmax = m; if (n == 0 || a > amax) amax = a; n++
            }
            END {
                if (n == 0) { printf "%s", what; exit }
                if (tmax - tmin < 0.005) printf "%.2f s", tmin; else printf "%.2f–%.2f s", tmin, tmax
                printf ", %.2f GB", mmax / 1024
                # Pages of a mapped file count in VmHWM; what the program holds itself, when less:
                if (amax < 0.8 * mmax) printf " (own %.2f GB)", amax / 1024
                if (what != "") printf "; also %s", what
            }' "$results") |"
    done
    echo "$row"
done
echo
echo "Ctrl+End, then one typed character, on the 1 GB C file once idle (each until the screen stopped"
echo "changing); the peak memory 7 s after the character, and what the program keeps for recovery:"
for program in $programs; do
    awk -v p="$program" '($1 == "1GB" || $1 == "1GB-at-once") && $2 == p && / key_1_s=/ {
        delete v
        for (i = 3; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] }
        last = (p == "vim") ? v["key_3_s"] : v["key_2_s"]
        printf "  %-9s %-12s Ctrl+End %s, typed character %s; peak %s MiB (own %s MiB), kept %s KiB\n", p,
            ($1 == "1GB" ? "idle" : "at the text"), shown(v["key_1_s"]), shown(last), v["end_peak_mib"],
            v["end_anon_mib"], v["kept_kib"] }
        function shown(s) { return s == "" ? "not reached" : s == -2 ? "stopped at the memory cap" : s < 0 ? "no change within 60 s" : s " s" }' "$results"
done
