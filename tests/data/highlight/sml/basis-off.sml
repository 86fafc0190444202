val xs = [1] @ [2] and s = "a" ^ "b"
