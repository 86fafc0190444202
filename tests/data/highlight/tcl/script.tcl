#!/usr/bin/tclsh
# A comment
  # indented comment
proc greet {name} {
    puts "Hello, $name!"; # comment after semicolon
    set x [expr {1 + 2.5e3 * 0x1F}]
    if {$x > 10} then { return 1 } else { return 0 }
}
set url http://example.com/a//b
// a slash comment
set msg "a string that
continues on the next line \"with escapes\"
and ends here"; puts $msg
foreach item {a b c} { lappend result $item }
tk_messageBox -message "done"; TK_DIALOG Tk_Bisque
namespace eval ::my::ns { variable count 0 }
set y 3; # another # comment
set z a#b
set w "open at the end
