local sqrt, sin, abs = math.sqrt, math.sin, math.abs
local total = 0.0
for i = 1, 2500000 do
  local x = sqrt(abs(sin(i) * 100)) + (i / 3 - 1) * 2
  total = total + x
end
print(total)
