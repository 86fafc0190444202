/* Ingres: variables with a colon or an at sign */
SELECT _date(), dbmsinfo('username'), :host_var, @other INTO :x FROM iitables;
CREATE TABLE t (a INTEGER4, b VARCHAR(10), c MONEY) WITH NOJOURNALING;
ENDLOOP; ENDWHILE; RETRIEVE (x = t.a) WHERE t.b = 'y'
