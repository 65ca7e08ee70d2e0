#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CPU and memory of the real program while the main window animates.
#
#   bench/cpu-while-animating.sh [BIN_DIR] [SECONDS]
#
# Starts BIN_DIR/corvair (default build/bin) on a private Xvfb screen of
# 1024 x 768, lets the main window animate for SECONDS (default 20) and
# prints the program's share of one core over that time, its resident size
# at the end and, for comparison, the X server's share.
#
# The run uses a copy of the program beside the scene and arrow tables but
# without the intro's table, so the main window is active and animating from
# the start instead of after the intro. Needs only Xvfb (scripts/install-deps).
set -euo pipefail

bin_dir=${1:-build/bin}
seconds=${2:-20}
settle=3

[ -x "$bin_dir/corvair" ] || { echo "no program at $bin_dir/corvair (build first)" >&2; exit 2; }
[ -f "$bin_dir/DataBase/BitmapTable.bdf" ] || { echo "no DataBase/ beside $bin_dir/corvair" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "Xvfb is missing (scripts/install-deps installs it)" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cp "$bin_dir/corvair" "$work/"
mkdir "$work/DataBase"
for table in BitmapTable ArrowTable_800x600; do
  ln -s "$(realpath "$bin_dir/DataBase/$table.bdf")" "$work/DataBase/$table.bdf"
done
[ -d "$bin_dir/Help" ] && ln -s "$(realpath "$bin_dir/Help")" "$work/Help"

# A display nobody else uses.
display=
for n in $(shuf -i 60-99); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
    display=$n
    break
  fi
done
[ -n "$display" ] || { echo "no free display between :60 and :99" >&2; exit 2; }

Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.1
done

DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$work/corvair" >"$work/corvair.log" 2>&1 &
app_pid=$!
sleep "$settle"
kill -0 "$app_pid" 2>/dev/null || { echo "the program ended early:" >&2; cat "$work/corvair.log" >&2; exit 1; }

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
app_start=$(ticks "$app_pid")
x_start=$(ticks "$xvfb_pid")
t_start=$(date +%s.%N)
sleep "$seconds"
app_end=$(ticks "$app_pid")
x_end=$(ticks "$xvfb_pid")
t_end=$(date +%s.%N)
rss_kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$app_pid/status")

awk -v a="$((app_end - app_start))" -v x="$((x_end - x_start))" -v hz="$hz" \
    -v t0="$t_start" -v t1="$t_end" -v rss="$rss_kb" '
  BEGIN {
    wall = t1 - t0
    printf "animating for %.1f s at 1024x768\n", wall
    printf "corvair: %.2f %% of one core, resident %.1f MiB\n", 100 * a / hz / wall, rss / 1024
    printf "Xvfb:    %.2f %% of one core\n", 100 * x / hz / wall
  }'
