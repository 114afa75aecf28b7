DIM a(1000)
total = 0
FOR i = 1 TO 3000000
  j = i MOD 1000
  v = i
  a(j) = v
  x = a(j)
  total = total + x
NEXT i
PRINT total
