local i, e, o = 0, 0, 0
repeat
  i = i + 1
  local r = i % 2
  if r == 0 then e = e + 1 else o = o + 1 end
until not (i < 4000000)
print(e, o)
