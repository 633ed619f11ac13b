#!/usr/bin/env bash
# Makes the program's own sound sets into sounds/: the stickman's eighteen
# calls spoken by espeak-ng, and dice, check and win sounds synthesised by
# sox. Small mono wave files (16 kHz, 16-bit); run once, the results are
# committed. Needs: apt-get install espeak-ng sox
set -euo pipefail
cd "$(dirname "$0")/.."
OUT=sounds
mkdir -p "$OUT"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

RATE=16000
FORMAT=(-t wav -r "$RATE" -b 16 -c 1 -e signed-integer)
# -R: sox draws the same noise every run, so the files come out the same.
SOX=(sox -R -V1)

# The stickman's calls, by slot: 1 the table call, 2 to 12 the totals,
# 13 pass, 14 miss, 15 barred craps, 16 hard way, 17 come-out, 18 new hand.
CALLS=(
  ""
  "Checks play, place your bets"
  "Two, craps, aces"
  "Three, craps"
  "Four"
  "Five, no field five"
  "Six"
  "Seven"
  "Eight"
  "Nine"
  "Ten"
  "Yo eleven"
  "Twelve, craps"
  "Winner, pay the line"
  "Seven out, line away"
  "Bar craps, don't push"
  "The hard way"
  "Coming out"
  "New shooter, coming out"
)
for n in $(seq 1 18); do
  espeak-ng -v en-us -s 165 -p 40 -a 160 -w "$TMP/call.wav" "${CALLS[$n]}"
  # Trim the silence before and after the words.
  "${SOX[@]}" "$TMP/call.wav" "${FORMAT[@]}" "$OUT/$(printf 'Stickman%02d.stk' "$n")" \
    silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse norm -1
done

# One short knock of filtered noise: $1 file, $2 length (s), $3 low and $4
# high edge of the band (Hz), $5 volume.
knock() {
  "${SOX[@]}" -n "${FORMAT[@]}" "$1" synth "$2" whitenoise sinc "$3"-"$4" fade q 0.001 "$2" "$(echo "$2 * 0.8" | bc -l)" vol "$5"
}
# Mixes knocks laid out at the given times (s) into one file: $1 out,
# $2 length of each knock, $3 $4 band, then "time volume" pairs.
knocks() {
  local out=$1 len=$2 lo=$3 hi=$4
  shift 4
  local parts=() i=0
  while [ $# -gt 1 ]; do
    knock "$TMP/k$i.wav" "$len" "$lo" "$hi" "$2"
    "${SOX[@]}" "$TMP/k$i.wav" "$TMP/p$i.wav" pad "$1"
    parts+=("$TMP/p$i.wav")
    i=$((i + 1))
    shift 2
  done
  if [ ${#parts[@]} -gt 1 ]; then
    "${SOX[@]}" -m "${parts[@]}" "${FORMAT[@]}" "$out" norm -2
  else
    "${SOX[@]}" "${parts[0]}" "${FORMAT[@]}" "$out" norm -2
  fi
}

# Dice: two dice rattling on the felt and knocking the back wall.
knocks "$OUT/soft.dce" 0.025 300 2500 \
  0.00 0.9 0.07 0.6 0.13 0.8 0.21 0.5 0.26 0.7 0.34 0.4 0.39 0.5 0.47 0.3 0.55 0.25
knocks "$OUT/hard.dce" 0.018 800 5000 \
  0.00 1.0 0.05 0.9 0.09 0.7 0.15 0.9 0.19 0.6 0.24 0.5 0.31 0.4 0.36 0.35 0.42 0.2

# Checks: clay checks set down on a stack.
knocks "$OUT/Clack.chp" 0.012 2500 7000 0.00 1.0 0.045 0.6
knocks "$OUT/Stack.chp" 0.010 3000 8000 0.00 1.0 0.03 0.7 0.055 0.5 0.085 0.3

# Wins: a bell of two tones, and a pour of checks that loops.
"${SOX[@]}" -n "${FORMAT[@]}" "$TMP/b1.wav" synth 0.6 sine 880 fade l 0 0.6 0.55 vol 0.5
"${SOX[@]}" -n "${FORMAT[@]}" "$TMP/b2.wav" synth 0.8 sine 1320 fade l 0 0.8 0.75 vol 0.5 pad 0.18
"${SOX[@]}" -m "$TMP/b1.wav" "$TMP/b2.wav" "${FORMAT[@]}" "$OUT/Bell.win" norm -3
pour=()
for i in $(seq 0 23); do
  pour+=("$(echo "$i * 0.05 + ($i % 3) * 0.013" | bc -l | sed 's/^\./0./')" "0.$((4 + (i * 7) % 6))")
done
knocks "$OUT/Chips.win" 0.011 2500 7500 "${pour[@]}"

ls -l "$OUT"
du -ch "$OUT"/* | tail -1
