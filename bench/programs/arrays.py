a = [0.0] * 1000
total = 0.0
for i in range(1, 3000000 + 1):
    j = i % 1000
    v = float(i)
    a[j] = v
    x = a[j]
    total = total + x
print(total)
