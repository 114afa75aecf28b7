a$ = "hello"
b$ = "world"
total = 0
FOR i = 1 TO 2500000
  c$ = a$ + b$
  c$ = MID$(c$, 3, 4)
  n = LEN(c$)
  total = total + n
NEXT i
PRINT total
