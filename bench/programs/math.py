from math import sqrt, sin
total = 0.0
for i in range(1, 2500000 + 1):
    x = sqrt(abs(sin(i) * 100)) + (i / 3 - 1) * 2
    total = total + x
print(total)
