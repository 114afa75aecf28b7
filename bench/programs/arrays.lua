local a = {}
for j = 0, 999 do a[j] = 0.0 end
local total = 0.0
for i = 1, 3000000 do
  local j = i % 1000
  a[j] = i + 0.0
  local x = a[j]
  total = total + x
end
print(total)
