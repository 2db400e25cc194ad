#!/usr/bin/env bash
# Reads the game's sound table and prints a row for each library sound: its name, its start in ms,
# 1 if it repeats, and in dB its own volume and that of the loudest name that plays it.
# usage: table.sh SoundTable.cpp

set -euo pipefail
export LC_ALL=C

awk '
  function field(key, otherwise, text) {
    if (!match($0, "[.]" key " = [^,}]+")) return otherwise
    text = substr($0, RSTART, RLENGTH)
    gsub(/^[^=]*= |"/, "", text)
    return text
  }

  /[.]name = "/ {
    name = field("name")
    library = field("source", name)
    percent = field("volume", "VOLME_100")
    sub(/^VOLME_/, "", percent)
    volume = 20 * log(percent / 100) / log(10)
    if (!(library in top) || volume > top[library]) top[library] = volume
    if (name == library) row[name] = field("start", 0) " " (field("plays", 1) != 1) " " volume
  }

  END { for (name in row) print name, row[name], top[name] }
' "$1" | sort
