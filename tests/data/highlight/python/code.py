#!/usr/bin/env python
# -*- coding: latin-1 -*-
import sys, os
from os import path as p
class Greeter(object):
    def __init__(self, name="world"):
        self.name = name  # a trailing comment
    def greet(self, times=1):
        for i in range(times):
            if i > 2 and not i <= 5 or i <> 3 or i >= 1:
                print 'Hello %s' % self.name
            elif i != 0:
                continue
            else:
                pass
        return len(self.name)
DEF If ELSE Def Import define if_ If2 _if lambda x: x
try:
    raise ValueError, 'x'
except Exception:
    del x; global y; exec "pass"
finally:
    while 0: break
n = 0x1F + 1e-5 + 1.5E3 + 1..2 + $FF + $ + 3j + 10L
a[1:2] = {a: b}; f(*args, **kw) @ x ^ y & z | w ~ v ` q ? ! \
d = a.b . c
r = (.) (..)
s = a<b>c <<= >>= //= **= -> !=
café = «»
