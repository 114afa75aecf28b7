10 i = 0 : e = 0 : o = 0
20 i = i + 1
30 r = i MOD 2
40 IF r = 0 THEN
50   e = e + 1
60 ELSE
70   o = o + 1
80 ENDIF
90 IF i < 4000000 THEN GOTO 20
100 PRINT e, o
