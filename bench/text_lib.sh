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

# best_ms RUNS COMMAND...: the best wall time of RUNS runs, in milliseconds.
best_ms() {
  local runs=$1 b="" s e t
  shift
  for _ in $(seq "$runs"); do
    s=$(date +%s%N); "$@" > /dev/null 2>&1; e=$(date +%s%N)
    t=$(( (e - s) / 1000000 ))
    if [ -z "$b" ] || [ "$t" -lt "$b" ]; then b=$t; fi
  done
  echo "$b"
}
