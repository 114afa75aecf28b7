-- Three thousand globals, as the other versions declare them; the loop
-- reads the three it needs through locals, as Lua code would.
for k = 0, 2999 do _G["v" .. k] = 0.0 end
v2999, v1500, v7 = 3.0, 2.0, 1.0
local a, b, c = v2999, v1500, v7
local s = 0.0
for i = 1, 6000000 do
  s = s + a + b - c
end
print(s)
