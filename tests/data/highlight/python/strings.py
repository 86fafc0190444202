s = '''abc
def'''x
t = """one
  it's "quoted" and ''' stays text
'''
two"""; u = 1
a = 'it\'s'
b = "say \"hi\""
e = "" + '' + "x" + 'y' + "#" + '#'
''''''
""""""
'''a''' """b"""
''''x''' """"y"""
open = """

still open: ' " '' ""
"""  # closed
q = '''
"""

'''
x = 'unclosed
y = "unclosed
z = """
