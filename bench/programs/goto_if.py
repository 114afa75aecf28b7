i = e = o = 0
while True:
    i = i + 1
    r = i % 2
    if r == 0:
        e = e + 1
    else:
        o = o + 1
    if not (i < 4000000):
        break
print(e, o)
