// a line comment with "quotes" and /* an opener
x = 1; /* block */ y = 2; /* opened here
   still a comment "with a string"
   // and a line comment
closes here */ z = 3;
/**/ /***/ /* * / */ w;
a /= b / c;
/*
*/
