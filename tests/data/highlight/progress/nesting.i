/* one /* two /* three
   still three */ back in two
   "not a string" {not.i} /* three again */
   two */ one */ x = 1.
{outer.i &a={inner.i {&deep
   more} arg} tail
   last} after
{&Ref {&Inner {&Third
   }} rest
   } y
&IF DEFINED(Debug) &THEN ~
   MESSAGE "debug" ~
   VIEW-AS ALERT-BOX.
&ANALYZE-SUSPEND ~

&ENDIF
Define DEFINE define no-undo No-Undo my-var x Y abort Any-Key char Widget-Handle COM-HANDLE _actailog
i = 1.5. j = 007 + a-1 - 2.
"double ~" quote" 'single "' "open
{ 1 } {1} {}
/* end */ / * /
{a.i

}
