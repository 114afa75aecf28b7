local s = 0.0
for i = 1, 4000000 do
  s = s + (i % 7) * 2 - 1
  if s > 1000 then s = s - 1000 end
end
print(s)
