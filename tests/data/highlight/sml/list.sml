(* A comment in round brackets *)
structure ListUtil :> LIST_UTIL = struct
  fun sum [] = 0
    | sum (x :: xs) = x + sum xs
  val c = #"a" and nl = #"\n" and bad = #"ab" and open_ = #"x
  val r = #1 (3, 4) and s = "tab\t \"quoted\" end"
  val t = "unterminated
  datatype 'a tree = Leaf | Node of 'a tree * 'a * 'a tree
  val n = 42 + ~3 + 3.14 + 1.0E~5 + 0x1F + 0w7
  val op_ = (op +) ; val xs = [1, 2] @ [3] ^ "s"
  val b = x <> y orelse x >= y andalso x := !y
  (* a comment that does not close on this line
  FUN Val LET x In End
  val z = a : int
  val q = a ? b $ c \ d ` e { f } | g é
end
