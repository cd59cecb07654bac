# Shared by the benchmarks that time a tool on generated text; sourced, not run.

# make_text WORDS OUT BYTES WORDCOUNT MISSPELT: a text from the words of the
# file WORDS (one per line) in a fixed shuffled order, drawn with a Zipf-like
# law (few words often, many words rarely), one in ten written with a
# capital, the share MISSPELT of them misspelt, with commas, full stops and
# lines of about 70 characters. It ends after BYTES bytes or WORDCOUNT words,
# whichever comes first (0: no limit).
make_text() {
  LC_ALL=C.UTF-8 awk -v bytes="$3" -v n="$4" -v bad="$5" 'BEGIN { srand(8) }
    { w[NR] = $0 }
    END {
      m = NR
      for (i = m; i > 1; i--) { j = int(rand() * i) + 1; t = w[i]; w[i] = w[j]; w[j] = t }
      line = ""; size = 0
      for (k = 1; (bytes == 0 || size < bytes) && (n == 0 || k <= n); k++) {
        r = int(m ^ rand()); if (r < 1) r = 1
        word = w[r]
        if (rand() < bad) { p = int(rand() * length(word)) + 1; word = substr(word, 1, p - 1) "q" substr(word, p + 1) }
        if (rand() < 0.1) word = toupper(substr(word, 1, 1)) substr(word, 2)
        if (rand() < 0.08) word = word (rand() < 0.5 ? "," : ".")
        line = line (line == "" ? "" : " ") word
        if (length(line) > 70) { print line; size += length(line) + 1; line = "" }
      }
      if (line != "") print line
    }' "$1" > "$2"
}

# other_words SOURCE OUT COUNT: COUNT lower-case words of a word list or a
# hunspell .dic (flags cut off, UTF-8), picked in a fixed order: words that a
# lexicon of another language does not know, for prose that is not only the
# lexicon's own headwords.
other_words() {
  local src=$1
  if ! iconv -f UTF-8 -t UTF-8 "$src" > /dev/null 2>&1; then
    iconv -f ISO-8859-1 -t UTF-8 "$src"
  else
    cat "$src"
  fi | LC_ALL=C.UTF-8 awk -v n="$3" 'BEGIN { srand(5) }
    NR > 1 || $0 !~ /^[0-9]+$/ { sub(/\/.*/, ""); if ($0 ~ /^[[:lower:]]+$/ && length($0) > 2) w[++m] = $0 }
    END { for (i = 1; i <= n && m > 0; i++) { j = int(rand() * m) + 1; print w[j]; w[j] = w[m--] } }' > "$2"
}

# run_ms COMMAND...: the wall time of one run, in milliseconds.
run_ms() {
  local s e
  s=$(date +%s%N); "$@" > /dev/null 2>&1; e=$(date +%s%N)
  echo $(( (e - s) / 1000000 ))
}

# stats LIST: "median ms (min-max, n runs)" of a list of milliseconds.
stats() {
  printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END {
    m = NR % 2 ? a[(NR + 1) / 2] : int((a[NR / 2] + a[NR / 2 + 1]) / 2)
    printf "%d ms (%d-%d, %d runs)", m, a[1], a[NR], NR }'
}

# report NAME LABEL "LIST" YARDLABEL "YARDLIST" [AIM]: prints the median and
# spread of each list of milliseconds and the ratio of the medians (with the
# aim beside it, if given). With VOKABO_BENCH_TABLE set, appends
# "NAME<TAB>ratio<TAB>vokabo ms<TAB>yardstick<TAB>yardstick ms" to that file.
report() {
  local name=$1 label=$2 ylabel=$4 aim=${6:-} ma mb ratio
  local -a a=($3) b=($5)
  ma=$(stats "${a[@]}" | cut -d' ' -f1)
  mb=$(stats "${b[@]}" | cut -d' ' -f1)
  ratio=$(awk -v x="$ma" -v y="$mb" 'BEGIN { printf "%.2f", (y > 0 ? x / y : 0) }')
  printf '  %-24s %s\n' "$label:" "$(stats "${a[@]}")" "$ylabel:" "$(stats "${b[@]}")" \
    "ratio of medians:" "$ratio${aim:+ ($aim)}"
  [ -z "${VOKABO_BENCH_TABLE:-}" ] ||
    printf '%s\t%s\t%s\t%s\t%s\n' "$name" "$ratio" "$ma" "$ylabel" "$mb" >> "$VOKABO_BENCH_TABLE"
}

# compare RUNS NAME LABEL FN YARDLABEL YARDFN: runs the shell functions FN and
# YARDFN in turn, RUNS times each in the same rounds (so that a busy moment
# of the machine falls on both), and reports them (report, above).
compare() {
  local runs=$1 name=$2 label=$3 fn=$4 ylabel=$5 yfn=$6 a=() b=()
  for _ in $(seq "$runs"); do
    a+=("$(run_ms "$fn")")
    b+=("$(run_ms "$yfn")")
  done
  report "$name" "$label" "${a[*]}" "$ylabel" "${b[*]}"
}
