IF X THEN ELSEIF Y THEN END IF
if x then elseif y then end if
Dim iDim dimension Dim_ dim2
