local s = 0.0
local function addone()
  s = s + 1
end
for i = 1, 8000000 do
  addone()
end
print(s)
