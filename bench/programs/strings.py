a = "hello"
b = "world"
total = 0.0
for i in range(1, 2500000 + 1):
    c = a + b
    c = c[2:6]
    n = len(c)
    total = total + n
print(total)
