#!/bin/bash
# Comments start words only: a#b and ${#x} are none.
echo a#b ${#x} $# "#no" # but this is
name=value count+=1 arr[2]=x --opt=val
if [[ -n "$HOME" && $count -gt 10 ]]; then echo yes; elif true; then :; else false; fi
for f in *.txt; do printf '%s\n' "$f"; done
case "$1" in start|stop) run "$1" ;; *) exit 2 ;; esac
while read -r line; do echo "$line"; done < input.txt 2>&1 >> out.log
x=$(basename "$(dirname "$0")")   y=`date +%s` z="`uname -r` kernel"
total=$((a + (b * 2) << 1)) ; (( i++ )) ; (( j = k << 2 ))
echo ${var:-"default value"} ${var#*/} ${arr[@]} ${!ref} $1 $? $$ $@ $_ $ alone
echo $'tab\there\'s' $"translated $name" "it's" 'say "hi"' \"escaped\" \\
diff <(sort a) >(tee b) <<< "here string"
msg='first line
second line' next="opens
  still $inside
closes" done
ansi=$'runs\'
over'
s="$(echo "nested
across lines")"
cat <<EOF
Body with $name and ${braces} and $(command) and \$escaped
# not a comment 'not a string'
  EOF
EOF
cat <<'LITERAL' | tr a-z A-Z
$name stays as written
LITERAL
	cat <<-"TABS"
	tabs go before the end word
	TABS
cat << \END > /dev/null
  END
END
deep="$(a "$(b "$(c "$(d "$(e "x")")")")")" after
f() { local -r v=1; return 0; }
cat <<END
END 
  END
END
kind=$(case "$1" in
  a|b) echo ab ;;
  (c) echo c ;;
esac) after
