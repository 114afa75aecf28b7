local a, b = "hello", "world"
local total = 0.0
for i = 1, 2500000 do
  local c = a .. b
  c = c:sub(3, 6)
  local n = #c
  total = total + n
end
print(total)
