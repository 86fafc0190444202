#!/usr/bin/awk -f
# comment line
BEGIN { FS = ":"; OFS = "\t"; count = 0 }
$1 ~ /^a/ && $NF != "" { print $1, $3; next }
/skip/ { next   file }
/skip2/ { next file; }
{ n = split($0, parts, ","); total += n * 2.5e3; x ** 2; y ^= 3; z %= 4 }
length($0) > 80 || NR == 1 { printf("%s\n", toupper($0)) }
function helper(a, b,   local_var) { return a < b ? a : b }
END { for (k in arr) delete arr[k]; exit }
x = "string with \"escape\" inside"; y = 'quoted'; z = "open
c = a | getline; d = $ 1; e = a & b; f = a ? 1 : 2; g = ?; h = [1]
IGNORECASE FIELDWIDTH Length ARGV[1] substr srand systime
