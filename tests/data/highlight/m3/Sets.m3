(* Copyright notice of a small example module.
   Sets of small integers, kept as bit sets. *)
MODULE Sets EXPORTS Main;

IMPORT IO, Fmt, Text;

<* FATAL ANY *>

TYPE
  Element = [0 .. 255];
  Set = SET OF Element;
  Node = REF RECORD next: Node; value: INTEGER END;

CONST Empty = Set {};
      Mask = 16_FF;

VAR count: CARDINAL := 0;
    name: TEXT := "sets \"demo\"\n";
    sep: CHAR := ',';

PROCEDURE Add (VAR s: Set; e: Element) =
  BEGIN
    s := s + Set {e};
    INC (count);
  END Add;

PROCEDURE Size (READONLY s: Set): CARDINAL =
  VAR n := 0;
  BEGIN
    FOR i := FIRST (Element) TO LAST (Element) DO
      IF i IN s THEN INC (n) END; (* count members *)
    END;
    RETURN n;
  END Size;

<*INLINE*> PROCEDURE Half (x: REAL): REAL =
  BEGIN RETURN x * 0.5E0 END Half;

BEGIN
  WITH s = Set {1, 3, 5} DO
    IO.Put (Fmt.Int (Size (s)) & "\n");
  END;
  TRY
    IO.Put (name);
  EXCEPT
  | IO.Error => IO.Put ("error" & Text.FromChar ('\''));
  END;
END Sets.
