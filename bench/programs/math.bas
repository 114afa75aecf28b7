total = 0
FOR i = 1 TO 2500000
  x = SQR(ABS(SIN(i) * 100)) + (i / 3 - 1) * 2
  total = total + x
NEXT i
PRINT total
