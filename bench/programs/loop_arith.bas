s = 0
FOR i = 1 TO 4000000
  s = s + (i MOD 7) * 2 - 1
  IF s > 1000 THEN s = s - 1000
NEXT i
PRINT s
