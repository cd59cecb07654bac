#!/usr/bin/env bash
# vokabo-lex lookup: the printed result list and the exit status.
set -u
bin="$1"; lex="$2/lex"
fail=0
check() { # expected-status expected-output args...
    local want_status="$1" want_out="$2"; shift 2
    local out status
    out="$("$bin" lookup "$@")"; status=$?
    if [ "$status" != "$want_status" ] || [ "$out" != "$want_out" ]; then
        echo "lookup $*: status $status, output:"; echo "$out"; fail=1
    fi
}
check 0 $'.hus\nhouse\nhome\n.hus\ndwelling\nresidence' "$lex/sven" hus
check 0 $'.hus\nhouse\nhome\n.hus\ndwelling\nresidence' "$lex/sven/aalt.lex" Hus
check 1 $'.hus\nhouse\nhome\n.hus\ndwelling\nresidence' "$lex/sven" hur
check 0 $'.röd\n#x red' "$lex/sven" röd
check 0 $'.år\nyear' "$lex/sven" år
check 0 $'.stad\ncity\ntown' "$lex/sven" stad
check 2 '' "$lex/sven" zzz # after the last entry: nothing, as without a letter file
check 2 '' "$lex/nowhere" hus
check 2 '' "$lex/sven" '<b>'
exit $fail
