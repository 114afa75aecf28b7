s = 0.0
for i in range(1, 4000000 + 1):
    s = s + (i % 7) * 2 - 1
    if s > 1000:
        s = s - 1000
print(s)
